; The per-user installer of Tarv: no administrator rights, into the player's
; own programs folder, German throughout. assets/windows/package.sh defines
; VERSION, VERSION_QUAD, ICON, FILES (the generated install and uninstall
; lists), OUTFILE and, when a key is configured, SIGN.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; Windows 10 and 11.
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
; The installer's own pages scale with the screen instead of being stretched.
ManifestDPIAware true

!ifdef SIGN
  !finalize '${SIGN} "%1" "the installer"' = 0
  !uninstfinalize '${SIGN} "%1" "the uninstaller"' = 0
!endif

!include MUI2.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarv"
; How long a silent run waits for a running Tarv to end, in half seconds.
!define SILENT_WAIT 120

Name "Tarv"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarv"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tarv ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1031 "ProductName" "Tarv"
VIAddVersionKey /LANG=1031 "CompanyName" "Tarv-Team"
VIAddVersionKey /LANG=1031 "FileDescription" "Installation von Tarv"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2026 Tarv-Team"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Dieser Assistent installiert Tarv ${VERSION} für Ihr Benutzerkonto; \
  Administratorrechte sind dafür nicht nötig.$\r$\n$\r$\nIst schon eine Version von Tarv installiert, \
  wird sie ersetzt. Ihre Highscore-Liste bleibt erhalten.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarv.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Tarv jetzt starten"
!insertmacro MUI_PAGE_FINISH

; Set by the uninstaller: what it says of the player's files it kept.
Var KeptFiles
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Tarv wurde von Ihrem Computer entfernt.$\r$\n$\r$\n$KeptFiles\
  Klicken Sie auf Fertigstellen, um den Assistenten zu schließen."
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "German"

; WAIT_FOR_TARV PREFIX: a function that returns once no Tarv runs from
; $INSTDIR. A running program cannot be opened for writing; so its files are
; never replaced or removed under it. The player is asked to end it; a silent
; run waits and, if it does not end, stops with exit code 2.
!macro WAIT_FOR_TARV PREFIX
  Function ${PREFIX}WaitForTarv
    StrCpy $1 0
    ${Do}
      ${IfNot} ${FileExists} "$INSTDIR\tarv.exe"
        Return
      ${EndIf}
      ClearErrors
      FileOpen $0 "$INSTDIR\tarv.exe" a
      ${IfNot} ${Errors}
        FileClose $0
        Return
      ${EndIf}
      ${If} ${Silent}
        IntOp $1 $1 + 1
        ${If} $1 > ${SILENT_WAIT}
          SetErrorLevel 2
          Quit
        ${EndIf}
        Sleep 500
      ${Else}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tarv läuft noch.$\r$\n$\r$\nBitte beenden Sie \
          Tarv und klicken Sie dann auf $\"Wiederholen$\"." IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
      ${EndIf}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro WAIT_FOR_TARV ""
!insertmacro WAIT_FOR_TARV "un."

Section "Tarv" SecProgram
  SectionIn RO
  Call WaitForTarv
  ; An earlier installation takes its own files away first, so nothing the
  ; new version no longer ships stays behind. It runs in place (_?=) and is
  ; waited for.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ${EndIf}
  !include "${FILES}/install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Tarv.lnk" "$INSTDIR\tarv.exe" "" "$INSTDIR\tarv.exe" 0 \
    SW_SHOWNORMAL "" "Tarv, ein Legespiel"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tarv"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tarv-Team"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarv.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SecProgram} $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Desktop-Verknüpfung" SecDesktop
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\Tarv.lnk" "$INSTDIR\tarv.exe" "" "$INSTDIR\tarv.exe" 0 \
    SW_SHOWNORMAL "" "Tarv, ein Legespiel"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Das Spiel mit seinen Klängen, Filmen und der Hilfe, \
    und ein Eintrag im Startmenü."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Eine Verknüpfung mit Tarv auf dem Desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  ; A player who had the desktop shortcut keeps it, silent updates included.
  ${If} ${FileExists} "$DESKTOP\Tarv.lnk"
    SectionSetFlags ${SecDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitForTarv
  !include "${FILES}/uninstall.nsh"
  Delete "$SMPROGRAMS\Tarv.lnk"
  Delete "$DESKTOP\Tarv.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: a file of the player's own keeps the folder.
  RMDir "$INSTDIR"
  ; The highscore list is the player's: it stays where the game keeps it.
  ${If} ${FileExists} "$APPDATA\Tarv\*.*"
    StrCpy $KeptFiles "Ihre Highscore-Liste bleibt erhalten. Sie liegt im Ordner$\r$\n$APPDATA\Tarv$\r$\n$\r$\n\
      Wenn Sie sie nicht mehr brauchen, können Sie diesen Ordner selbst löschen.$\r$\n$\r$\n"
  ${EndIf}
SectionEnd
