       01  REQUEST.
           05  CUSTOMER.
               10  NAME        PIC X(20).
               10  CITY        PIC X(15).
           05  SUPPLIER.
               10  NAME        PIC X(30).
               10  CITY        PIC X(15) OCCURS 2.
           05  REMARK          PIC X(40).
