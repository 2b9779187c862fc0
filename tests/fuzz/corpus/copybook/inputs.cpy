#GROUP-A
       01  GROUP-A.
           05  A PIC X.
           05  B-C PIC 9 OCCURS 2.
