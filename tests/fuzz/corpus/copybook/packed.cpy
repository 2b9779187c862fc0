       01  TOTALS GLOBAL.
           05  NET-TOTAL    PIC S9(7)V99 COMP-3.
           05  TAX-TOTAL    PIC S9(7)V99 USAGE IS PACKED-DECIMAL.
           05  COUNTS       USAGE COMP.
               10  ORDERS   PIC 9(4).
               10  RETURNS  PIC 9(4).
           05  RATE-SHORT   COMP-1.
           05  RATE-LONG    USAGE COMPUTATIONAL-2.
           05  BIG-COUNT    PIC 9(18) BINARY SYNC.
