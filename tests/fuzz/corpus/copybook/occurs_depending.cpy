       01  ORDER-AREA.
           05  LINE-COUNT       PIC 9(2) COMP.
           05  ORDER-LINE       OCCURS 1 TO 3 TIMES
                                DEPENDING ON LINE-COUNT
                                INDEXED BY LINE-IX.
               10  ITEM-CODE    PIC X(6).
               10  QUANTITY     PIC S9(4) COMP-5.
