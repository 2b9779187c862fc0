000100 01  PAYMENT.                                                     PAY00010
000200     05  PAY-REF          PIC X(12).                              PAY00020
000300     05  PAY-AMOUNT       PIC 9(6)V99.                            PAY00030
000400                                            05  PAY-DATE PIC 9(8).12345678
