VERSION 1.0
' every kind of value
Begin A.Form F
   I = -32768
   L = 2147483647&
   B = 255~
   S = 0.1!
   D = -2.5e-300#
   C = -922337203685477.5808@
   T = "quote \" backslash \\ \n\r\t \x01\xFF größer"
   N = Nothing
   E = ""
   BeginProperties
      X = 1.5
      Y = 2E3
   EndProperties
End
