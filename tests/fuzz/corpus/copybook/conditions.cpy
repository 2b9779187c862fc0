       01  REPLY-AREA.
           05  REPLY-FLAG       PIC X VALUE X'FF'.
               88  REPLY-EMPTY  VALUE X'FF'.
               88  REPLY-DONE   VALUES 'D' 'E. F' "G.H".
           05  REPLY-TEXT       PIC X(12) VALUE 'NO. 1, YES.'.
       66  REPLY-ALL RENAMES REPLY-FLAG THRU REPLY-TEXT.
