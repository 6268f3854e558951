; The installer of Contalino for Windows, made by scripts/windows.sh with Debian's NSIS:
; installs for every user of the PC, puts "Contalino" and "Contalino per l'insegnante" in the Start
; menu, can set the class folder of this PC, and its uninstaller removes exactly what it put
; there (a child's work lives in the class folder or on the child's disk, never here).
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

; VERSION, STAGE (the installed tree), LISTS (the generated file lists) and OUTFILE come from the script.
Name "Contalino"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Contalino"
InstallDirRegKey HKLM "Software\Contalino\Installazione" "Cartella"
BrandingText "Contalino ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Contalino"
!define SETTINGS_KEY "Software\Contalino\Contalino\classe"

!define MUI_ICON "${STAGE}\contalino.ico"
!define MUI_UNICON "${STAGE}\contalino.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenze\Contalino.txt"
!insertmacro MUI_PAGE_DIRECTORY
Page custom ClassPage ClassPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Var ClassFolder
Var ClassField

; The class folder of this PC (for example \\server\scuola\classe-1A), which the program opens
; on "Percorso": optional, and given on the command line as /CLASSE=... for a silent install.
Function ClassPage
  !insertmacro MUI_HEADER_TEXT "La classe di questo computer" "Facoltativo: la cartella della classe sul server della scuola."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 36u "Se i bambini di una classe lavorano su questo computer, scrivi qui la cartella della classe (per esempio \\server\scuola\classe-1A). Lascia vuoto per usare le chiavette dei bambini."
  Pop $0
  ${NSD_CreateText} 0 44u 100% 12u "$ClassFolder"
  Pop $ClassField
  nsDialogs::Show
FunctionEnd

Function ClassPageLeave
  ${NSD_GetText} $ClassField $ClassFolder
FunctionEnd

; The class folder from the command line: /CLASSE=\\server\scuola\classe, /CLASSE="... 1A" (as
; typed in a command prompt) or "/CLASSE=... 1A" (an argument with blanks as Windows quotes it).
Function ClassFromCommandLine
  ${GetParameters} $R0
  StrLen $R3 $R0
  StrCpy $R4 0
  ${Do}
    ${If} $R4 >= $R3
      Return
    ${EndIf}
    StrCpy $R5 $R0 8 $R4
    ${If} $R5 == "/CLASSE="
      ${Break}
    ${EndIf}
    IntOp $R4 $R4 + 1
  ${Loop}
  ; The quote before the option, or after the "=", closes the value; else a blank does.
  StrCpy $R6 " "
  ${If} $R4 > 0
    IntOp $R7 $R4 - 1
    StrCpy $R5 $R0 1 $R7
    ${If} $R5 == '"'
      StrCpy $R6 '"'
    ${EndIf}
  ${EndIf}
  IntOp $R4 $R4 + 8
  StrCpy $R5 $R0 1 $R4
  ${If} $R5 == '"'
    StrCpy $R6 '"'
    IntOp $R4 $R4 + 1
  ${EndIf}
  StrCpy $R1 ""
  ${Do}
    StrCpy $R5 $R0 1 $R4
    ${If} $R5 == ""
    ${OrIf} $R5 == $R6
      ${Break}
    ${EndIf}
    StrCpy $R1 "$R1$R5"
    IntOp $R4 $R4 + 1
  ${Loop}
  StrCpy $ClassFolder $R1
FunctionEnd

Function .onInit
  SetRegView 64
  ReadRegStr $ClassFolder HKLM "${SETTINGS_KEY}" "cartella"
  Call ClassFromCommandLine
FunctionEnd

Section "Contalino"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !include "${LISTS}\install.nsh"
  WriteUninstaller "$INSTDIR\Disinstalla Contalino.exe"

  CreateShortcut "$SMPROGRAMS\Contalino.lnk" "$INSTDIR\contalino.exe" "" "$INSTDIR\contalino.ico" 0
  CreateShortcut "$SMPROGRAMS\Contalino per l'insegnante.lnk" "$INSTDIR\contalino-insegnante.exe" "" "$INSTDIR\insegnante.ico" 0

  ${If} $ClassFolder != ""
    WriteRegStr HKLM "${SETTINGS_KEY}" "cartella" "$ClassFolder"
  ${EndIf}
  WriteRegStr HKLM "Software\Contalino\Installazione" "Cartella" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Contalino"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Gruppo Contalino"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\contalino.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Disinstalla Contalino.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Disinstalla Contalino.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Contalino.lnk"
  Delete "$SMPROGRAMS\Contalino per l'insegnante.lnk"
  !include "${LISTS}\uninstall.nsh"
  Delete "$INSTDIR\Disinstalla Contalino.exe"
  RMDir "$INSTDIR"
  DeleteRegValue HKLM "${SETTINGS_KEY}" "cartella"
  DeleteRegKey /ifempty HKLM "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Contalino\Contalino"
  DeleteRegKey HKLM "Software\Contalino\Installazione"
  DeleteRegKey /ifempty HKLM "Software\Contalino"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
