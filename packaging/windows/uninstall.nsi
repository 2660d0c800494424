; uninstall.exe in the program's folder: runs the uninstaller proper
; (uninstall.dat, which setup writes beside it) from a copy outside the
; folder, waits for it, and ends with its status. An uninstaller started
; straight from the folder hands itself over to such a copy and ends at
; once with status 0, whatever the copy then does; this one's status tells
; whether Orvalen was removed. The copy removes this file and the folder
; once this one has ended; the copy itself stays in %TEMP% until the next
; uninstall, as it cannot remove itself.
; makensis -DOUTFILE=orvalen-uninstall.exe -DVERSION=1.0 uninstall.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh

Name "Orvalen"
OutFile "${OUTFILE}"
Icon "${__FILEDIR__}\orvalen.ico"
RequestExecutionLevel user
SilentInstall silent
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Orvalen"
VIAddVersionKey "FileDescription" "Orvalen uninstaller"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Orvalen authors"

Section
  ; The copies earlier uninstalls left, each of which could not remove
  ; itself; one still running stays.
  FindFirst $4 $5 "$TEMP\Orvalen-uninstall-*"
  ${DoWhile} $5 != ""
    RMDir /r "$TEMP\$5"
    FindNext $4 $5
  ${Loop}
  FindClose $4
  ${GetParameters} $0
  System::Call 'kernel32::GetCurrentProcessId() i .r1'
  StrCpy $2 "$TEMP\Orvalen-uninstall-$1"
  ClearErrors
  CreateDirectory $2
  CopyFiles /SILENT /FILESONLY "$EXEDIR\uninstall.dat" "$2\uninstall.exe"
  ${If} ${Errors}
  ${OrIfNot} ${FileExists} "$2\uninstall.exe"
    MessageBox MB_OK|MB_ICONSTOP "Orvalen cannot be uninstalled: its uninstaller, $EXEDIR\uninstall.dat, is missing or cannot be copied to $TEMP." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ; _?= comes last: the folder to remove, for a copy that runs elsewhere.
  ExecWait '"$2\uninstall.exe" $0 /LAUNCHER=$1 _?=$EXEDIR' $3
  ${If} ${Errors}
    StrCpy $3 2
  ${EndIf}
  SetErrorLevel $3
SectionEnd
