       01  FILLER.
           05  HEAD-TEXT    PIC X(4).
           05  FILLER       PIC X(2).
           05               PIC X(3).
           05  FILLER.
               10  TAIL-TEXT PIC X(5).
