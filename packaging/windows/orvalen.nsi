; The installer of orvalen.exe: for the user alone, without an
; administrator, into %LOCALAPPDATA%\Programs\Orvalen or a folder of the
; user's choice (remembered for the next setup), with a Start-menu entry, an
; optional start at login and an uninstaller. /S installs and uninstalls
; silently; /STARTATLOGIN ticks the start at login. The user's settings in
; %APPDATA%\Orvalen stay.
; makensis -DPROGRAM=orvalen.exe -DLAUNCHER=orvalen-uninstall.exe -DOUTFILE=orvalen-setup.exe
;          -DVERSION=1.0 orvalen.nsi
; (orvalen-uninstall.exe is what uninstall.nsi makes.)

Unicode true
; The 64-bit stub: a 32-bit one would see the 32-bit view of the user's folders.
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

!define UninstallKey "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalen"
!define RunKey "Software\Microsoft\Windows\CurrentVersion\Run"
!define Publisher "The Orvalen authors"
; Beside the program, it tells orvalen.exe that it was installed, wherever
; that was: its settings then live in %APPDATA%\Orvalen (InstalledMarkName).
!define Mark "orvalen-installed.txt"
; How long a running clock of the folder has to end once asked.
!define ClockEndMs 5000

Name "Orvalen"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Orvalen"
InstallDirRegKey HKCU "${UninstallKey}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Orvalen"
VIAddVersionKey "FileDescription" "Orvalen installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${Publisher}"

!define MUI_ICON "${__FILEDIR__}\orvalen.ico"
!define MUI_UNICON "${__FILEDIR__}\orvalen.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Setup runs as the user (asInvoker), so the clock it starts does too.
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvalen.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run Orvalen"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Fails the install or the uninstall in words: a message box, none when
; silent, and status 2 instead of "Completed" with the old files in place.
!macro Fail text
  MessageBox MB_OK|MB_ICONSTOP "${text}" /SD IDOK
  SetErrorLevel 2
  Abort "${text}"
!macroend

; A folder's path without a closing separator, as the entry names it.
!macro TrimSeparator var
  ${Do}
    StrCpy $R9 ${var} 1 -1
    ${IfThen} $R9 != "\" ${|} ${ExitDo} ${|}
    StrCpy ${var} ${var} -1
  ${Loop}
!macroend

; The clock of $INSTDIR, if it runs, ends before its program is replaced or
; removed: each top-level window titled "Orvalen" whose process runs
; $INSTDIR\orvalen.exe gets the message the clock ends on without writing
; anything, and its process is waited for, ClockEndMs at most. Whoever
; calls this then finds out whether the program can go.
!macro CloseRunningClock un
Function ${un}CloseRunningClock
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  ; Both paths in their long, canonical form: a process may have been
  ; started through a short name, $INSTDIR may end in a separator.
  GetFullPathName $R5 "$INSTDIR\orvalen.exe"
  System::Call 'kernel32::GetLongPathNameW(w R5, w .R4, i ${NSIS_MAX_STRLEN}) i .R3'
  ${If} $R3 = 0
    Goto done  ; no program, so no clock of it
  ${EndIf}
  StrCpy $R5 $R4
  ; Found first, then asked: a window that ends while the search goes on
  ; would break FindWindow's walk from it.
  Push "|"
  StrCpy $R0 0
  ${Do}
    FindWindow $R0 "" "Orvalen" "" $R0
    ${If} $R0 = 0
      ${ExitDo}
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R1)'
    ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x101000, i 0, i R1) p .R2'
    ${If} $R2 <> 0
      StrCpy $R4 ""
      System::Call 'kernel32::QueryFullProcessImageNameW(p R2, i 0, w .R3, *i ${NSIS_MAX_STRLEN}) i .R1'
      ${If} $R1 <> 0
        System::Call 'kernel32::GetLongPathNameW(w R3, w .R4, i ${NSIS_MAX_STRLEN})'
      ${EndIf}
      ${If} $R4 == $R5  ; case-insensitive, as Windows' paths are
        Push $R0
        Push $R2
      ${Else}
        System::Call 'kernel32::CloseHandle(p R2)'
      ${EndIf}
    ${EndIf}
  ${Loop}
  System::Call 'user32::RegisterWindowMessageW(w "Orvalen.Close") i .R1'
  ${Do}
    Pop $R2
    ${If} $R2 == "|"
      ${ExitDo}
    ${EndIf}
    Pop $R0
    DetailPrint "Closing Orvalen, which runs from $INSTDIR"
    System::Call 'user32::PostMessageW(p R0, i R1, p 0, p 0)'
    System::Call 'kernel32::WaitForSingleObject(p R2, i ${ClockEndMs})'
    System::Call 'kernel32::CloseHandle(p R2)'
  ${Loop}
done:
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro CloseRunningClock ""
!insertmacro CloseRunningClock "un."

; uninstall.exe runs this uninstaller from a copy of its own in %TEMP% and
; waits for it; once it has ended, a second start of the copy (/CLEANUP=)
; removes uninstall.exe and the folder.
Function un.onInit
  SetShellVarContext current
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CLEANUP=" $1
  ${IfNot} ${Errors}
    System::Call 'kernel32::OpenProcess(i 0x100000, i 0, i r1) p .r2'  ; SYNCHRONIZE
    ${If} $2 <> 0
      System::Call 'kernel32::WaitForSingleObject(p r2, i 10000)'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Quit
  ${EndIf}
FunctionEnd

Section "Orvalen" SectionProgram
  SectionIn RO
  ClearErrors
  SetOutPath "$INSTDIR"
  ${If} ${Errors}
    !insertmacro Fail "Setup could not make the folder $INSTDIR. Choose a folder you can write to, then run setup again."
  ${EndIf}
  Call CloseRunningClock
  ; The new program under a name of its own first, so that a failure at
  ; any step leaves the old one whole and in place.
  SetOverwrite try
  ClearErrors
  File "/oname=orvalen.exe.new" "${PROGRAM}"
  ${If} ${Errors}
    !insertmacro Fail "Setup could not write the program into $INSTDIR. Choose a folder you can write to, or make room on the drive, then run setup again."
  ${EndIf}
  ; A delete may also be left pending while a handle stays open.
  Delete "$INSTDIR\orvalen.exe"
  ${IfNot} ${Errors}
  ${AndIfNot} ${FileExists} "$INSTDIR\orvalen.exe"
    Rename "$INSTDIR\orvalen.exe.new" "$INSTDIR\orvalen.exe"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\orvalen.exe.new"
    Delete "$INSTDIR\orvalen.exe.new"
    !insertmacro Fail "Setup could not replace Orvalen in $INSTDIR: the clock there is still running, or another program holds it. Close the clock (double-click it), then run setup again."
  ${EndIf}
  ClearErrors
  File "${__FILEDIR__}\${Mark}"
  File "/oname=uninstall.exe" "${LAUNCHER}"
  WriteUninstaller "$INSTDIR\uninstall.dat"
  ${If} ${Errors}
    !insertmacro Fail "Setup could not write its files into $INSTDIR. Run setup again."
  ${EndIf}
  SetOverwrite on
  CreateShortcut "$SMPROGRAMS\Orvalen.lnk" "$INSTDIR\orvalen.exe"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKCU "${UninstallKey}" "DisplayName" "Orvalen"
  WriteRegStr HKCU "${UninstallKey}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UninstallKey}" "DisplayIcon" "$INSTDIR\orvalen.exe"
  WriteRegStr HKCU "${UninstallKey}" "Publisher" "${Publisher}"
  WriteRegDWORD HKCU "${UninstallKey}" "EstimatedSize" $0
  WriteRegStr HKCU "${UninstallKey}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UninstallKey}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UninstallKey}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UninstallKey}" "NoModify" 1
  WriteRegDWORD HKCU "${UninstallKey}" "NoRepair" 1
SectionEnd

Section /o "Start at login" SectionStartAtLogin
  WriteRegStr HKCU "${RunKey}" "Orvalen" '"$INSTDIR\orvalen.exe"'
SectionEnd

; Unticked, the start at login an earlier install left goes.
Section "-Start at login off"
  ${IfNot} ${SectionIsSelected} ${SectionStartAtLogin}
    DeleteRegValue HKCU "${RunKey}" "Orvalen"
  ${EndIf}
SectionEnd

Function .onInit
  SetShellVarContext current
  ; The start at login as it was, or as the command line asks.
  ReadRegStr $0 HKCU "${RunKey}" "Orvalen"
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/STARTATLOGIN" $2
  ${If} $0 != ""
  ${OrIfNot} ${Errors}
    !insertmacro SelectSection ${SectionStartAtLogin}
  ${EndIf}
FunctionEnd

; The program goes first: while it cannot, everything stays as it was, for
; another try. The folder goes last, so that its going tells the uninstall
; is done.
Section "Uninstall"
  Call un.CloseRunningClock
  ClearErrors
  Delete "$INSTDIR\orvalen.exe"
  ${If} ${Errors}
  ${OrIf} ${FileExists} "$INSTDIR\orvalen.exe"
    !insertmacro Fail "Orvalen could not be removed from $INSTDIR: the clock there is still running, or another program holds it. Close the clock (double-click it), then uninstall again."
  ${EndIf}
  Delete "$INSTDIR\${Mark}"
  ; The entry, the shortcut and the start at login are this folder's only
  ; while the entry names it: another install may have taken them over.
  ReadRegStr $0 HKCU "${UninstallKey}" "InstallLocation"
  !insertmacro TrimSeparator $0
  StrCpy $1 $INSTDIR
  !insertmacro TrimSeparator $1
  ${If} $0 == $1
    Delete "$SMPROGRAMS\Orvalen.lnk"
    DeleteRegValue HKCU "${RunKey}" "Orvalen"
    DeleteRegKey HKCU "${UninstallKey}"
  ${EndIf}
  Delete "$INSTDIR\uninstall.dat"
  ; Not the folder while uninstall.exe still runs from it, waiting for this.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/LAUNCHER=" $1
  SetOutPath $TEMP
  ${If} ${Errors}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
  ${Else}
    Exec '"$EXEPATH" /CLEANUP=$1 _?=$INSTDIR'
  ${EndIf}
SectionEnd
