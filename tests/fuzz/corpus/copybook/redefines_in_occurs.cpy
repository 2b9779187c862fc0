       01  RATES.
           05  RATE-ROW OCCURS 2 ASCENDING KEY IS RATE-ZONE.
               10  RATE-ZONE    PIC X(2).
               10  RATE-VALUE   PIC 9(3)V9(2).
               10  RATE-TEXT REDEFINES RATE-VALUE.
                   15  RATE-WHOLE PIC X(3).
                   15  RATE-CENTS PIC X(2).
               10  RATE-STEP    PIC 9 OCCURS 3.
           05  RATE-NOTE OCCURS 1 TIMES PIC X(10).
