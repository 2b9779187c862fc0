           EXEC SQL DECLARE ORDERS TABLE
             ( ORDER_NO CHAR(8) NOT NULL,
               AMOUNT   DECIMAL(9,2) )
           END-EXEC.
