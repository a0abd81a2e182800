VERSION 1.0
Begin TavrinSideMenu.Form Form1
   Caption = "Form1"
   ClientWidth = 4680&
   Begin TavrinSideMenu.xpSideMenu xpSideMenu1
      Left = 120&
      Top = 120&
      Width = 3870&
      Height = 5460&
      Visible = True
      Tag = "menu"
      BeginProperties
         BeginProperty Font
            Name = "Tahoma"
            Size = 9.75@
            Weight = 700
            Italic = False
            Underline = True
            Strikethrough = False
            Charset = 0
         EndProperty
         BackColor = 14915958&
         AutoRedraw = False
         ImageList = Control(ImageList1)
         AniSpeed1 = 9
         Gradient = 1&
      EndProperties
   End
   Begin TavrinSideMenu.ImageList ImageList1
      Left = 0&
   End
End
