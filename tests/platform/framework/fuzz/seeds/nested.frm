version 1.0
begin A.Form Outer
	Begin A.PictureBox picHost
		Index = 1
		Begin A.Label Überschrift
			BeginProperties
				Caption = "Ä"
			EndProperties
		End
	End
	Begin A.Timer Timer1
	End
end
