      *----------------------------------------------------------------
      * CUSTINQ: the COMMAREA of the customer inquiry program
      *----------------------------------------------------------------
       01  CUSTINQ-COMMAREA.
           05  CA-REQUEST.
               10  CUSTNO          PIC X(8).
               10  CA-FUNCTION     PIC X.
                   88  CA-INQUIRE  VALUE 'I'.
                   88  CA-UPDATE   VALUE 'U'.
           05  CA-REPLY.
               10  NAME            PIC X(30).
               10  BALANCE         PIC S9(7)V99 COMP-3.
               10  LAST-ORDER      OCCURS 2 TIMES.
                   15  ORDER-DATE  PIC 9(8).
                   15  ORDER-TOTAL PIC ZZZ,ZZ9.99-.
               10  FILLER          PIC X(10).
           05  CA-ERROR-TEXT REDEFINES CA-REPLY PIC X(83).
