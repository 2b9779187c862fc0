      * a comment line
      / a page eject
      D    05  DEBUG-ONLY   PIC X.
      d    05  DEBUG-TOO    PIC X.

       01  note-area.                *> lower case reads as upper case
           05  note-kind, pic x(3); value 'ABC'.
           05  NOTE-BODY
               PIC X(60) VALUE 'THIS LITERAL GOES ON PAST THE END OF ITS LINE AN
      -        'D ENDS HERE. 05 NOT-AN-ITEM PIC X.'.
           05  NOTE-END PIC X.  *> 05 NOT-AN-ITEM PIC X.
