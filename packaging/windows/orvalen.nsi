; The installer of orvalen.exe: for the user alone, without an
; administrator, into %LOCALAPPDATA%\Programs\Orvalen, with a Start-menu
; entry, an optional start at login and an uninstaller; /S installs and
; uninstalls silently. The user's settings in %APPDATA%\Orvalen stay.
; makensis -DPROGRAM=orvalen.exe -DOUTFILE=orvalen-setup.exe -DVERSION=1.0 orvalen.nsi

Unicode true
; The 64-bit stub: a 32-bit one would see the 32-bit view of the user's folders.
Target amd64-unicode
SetCompressor /SOLID lzma

!define UninstallKey "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalen"
!define RunKey "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Orvalen"
OutFile "${OUTFILE}"
Icon "${__FILEDIR__}\orvalen.ico"
UninstallIcon "${__FILEDIR__}\orvalen.ico"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Orvalen"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Orvalen"
VIAddVersionKey "FileDescription" "Orvalen installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Orvalen authors"

Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Orvalen" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=orvalen.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Orvalen.lnk" "$INSTDIR\orvalen.exe"
  WriteRegStr HKCU "${UninstallKey}" "DisplayName" "Orvalen"
  WriteRegStr HKCU "${UninstallKey}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UninstallKey}" "DisplayIcon" "$INSTDIR\orvalen.exe"
  WriteRegStr HKCU "${UninstallKey}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UninstallKey}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UninstallKey}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UninstallKey}" "NoModify" 1
  WriteRegDWORD HKCU "${UninstallKey}" "NoRepair" 1
SectionEnd

Section /o "Start at login" SectionStartAtLogin
  WriteRegStr HKCU "${RunKey}" "Orvalen" '"$INSTDIR\orvalen.exe"'
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\orvalen.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Orvalen.lnk"
  DeleteRegValue HKCU "${RunKey}" "Orvalen"
  DeleteRegKey HKCU "${UninstallKey}"
SectionEnd
