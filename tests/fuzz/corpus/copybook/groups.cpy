      * Starts at level 05; levels nest by number, not by indentation.
       05  CUSTOMER-REC.
           10  CUST-ID          PIC X(8).
           10  CUST-NAME.
             15  FIRST-NAME     PIC X(15).
               15  LAST-NAME    PIC A(20).
        10  BALANCE             PIC S9(7)V99.
       05  STATUS-CODE          PIC 99.
