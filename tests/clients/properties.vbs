' Uses the control as a script does: by ProgID, late bound, without a site or a window.
Option Explicit
Dim control, number

Set control = CreateObject("VELK2.VelkCtrl.1")
WScript.Echo control.version
WScript.Echo TypeName(control.edit) & " " & control.edit & " " & control.GetModified()
WScript.Echo TypeName(control.ShortAssoNames) & " " & control.shortassonames

' Each of these has to be converted.
number = 3
control.ID = "1025"
control.edit = False
control.retparam = number
WScript.Echo control.ID & " " & control.edit & " " & control.retparam

On Error Resume Next
control.ok = 100000
WScript.Echo CStr(Err.Number <> 0) & " " & control.ok
