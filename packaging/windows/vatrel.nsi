; Installer of VATREL for 64-bit Windows 10 and 11 (NSIS 3, Modern UI).
;
; Installs the program file and its licence either for every user of the
; computer (Program Files, administrator rights) or for the current user
; alone (%LOCALAPPDATA%\Programs, no administrator rights), with a Start-menu
; shortcut and an entry in Apps and features whose uninstaller takes away
; all of it. scripts/package-windows.sh builds it:
;
;   makensis -DVERSAO=0.4.0 -DORIGEM=<folder with vatrel.exe and licenca.txt>
;            -DSAIDA=<setup .exe to write> packaging/windows/vatrel.nsi
;
; Unattended: setup.exe /S /CurrentUser, or /S /AllUsers from an elevated
; prompt; /D=<folder>, last, chooses the folder. The uninstaller takes the
; same /S, and the mode it was installed in is on its registered command line.
;
; Neither replaces nor deletes anything while the program runs: each asks the
; user to close it (Retry, Cancel); unattended, each ends with error level 2
; and leaves everything as it was. The uninstaller, like every NSIS
; uninstaller, runs from a copy of itself in the temporary folder, and the
; command that starts it returns 0 once the copy runs: its error level is
; that of the copy, or of desinstalar.exe started with _?=<folder>.

Unicode true
; A 64-bit installer for a 64-bit program: it reads and writes the 64-bit
; registry and Program Files natively, and on 32-bit Windows, where the
; program could not run either, it does not start.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all

!ifndef VERSAO | ORIGEM | SAIDA
  !error "makensis -DVERSAO=x.y.z -DORIGEM=<folder> -DSAIDA=<setup.exe> (see scripts/package-windows.sh)"
!endif

!define PROGRAMA "VATREL"
!define EDITOR "The VATREL authors"
!define EXE "vatrel.exe"
!define DESINSTALADOR "desinstalar.exe"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PROGRAMA}"
; The mutex the running program holds, named where the program names it.
!searchparse /file "../../app/win32/em_execucao.h" '#define VATREL_MUTEX_EM_EXECUCAO L"' MUTEX_EM_EXECUCAO '"'

Name "${PROGRAMA}"
OutFile "${SAIDA}"
BrandingText "${PROGRAMA} ${VERSAO}"
ShowInstDetails show
ShowUninstDetails show

; Install mode. "Highest": an administrator is asked to elevate and then
; chooses between every user and himself; a standard user runs without
; elevation and installs for himself. The mode of an earlier install is read
; back from its uninstall entry, in the installer and the uninstaller alike.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PROGRAMA}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(TextoSemDireitoParaTodos)"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "..\..\app\recursos\vatrel.ico"
!define MUI_UNICON "..\..\app\recursos\vatrel.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page offers to start the program just installed.
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "$(TextoExecutar)"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where Windows speaks none of them;
; the program's own languages. Spanish stands for every Spanish of Windows
; (Spain, Mexico, the rest of Latin America): a user language with no exact
; match takes the one of its primary language.
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Spanish"

LangString TextoSemDireitoParaTodos ${LANG_PORTUGUESEBR} \
  "Sua conta não tem permissão para instalar o ${PROGRAMA} para todos os usuários deste computador."
LangString TextoSemDireitoParaTodos ${LANG_ENGLISH} \
  "Your account may not install ${PROGRAMA} for all users of this computer."
LangString TextoSemDireitoParaTodos ${LANG_SPANISH} \
  "Su cuenta no tiene permiso para instalar ${PROGRAMA} para todos los usuarios de este equipo."
LangString DescricaoAtalho ${LANG_PORTUGUESEBR} "Calcula parâmetros TX-Cabo-Antena"
LangString DescricaoAtalho ${LANG_ENGLISH} "Calculates transmitter-cable-antenna parameters"
LangString DescricaoAtalho ${LANG_SPANISH} "Calcula parámetros transmisor-cable-antena"
LangString TextoExecutar ${LANG_PORTUGUESEBR} "Executar ${PROGRAMA}"
LangString TextoExecutar ${LANG_ENGLISH} "Run ${PROGRAMA}"
LangString TextoExecutar ${LANG_SPANISH} "Ejecutar ${PROGRAMA}"
LangString TextoFecheOPrograma ${LANG_PORTUGUESEBR} \
  "O ${PROGRAMA} está aberto. Feche-o para continuar."
LangString TextoFecheOPrograma ${LANG_ENGLISH} \
  "${PROGRAMA} is running. Close it to continue."
LangString TextoFecheOPrograma ${LANG_SPANISH} \
  "${PROGRAMA} está abierto. Ciérrelo para continuar."

; The setup program's own version card.
VIProductVersion "${VERSAO}.0"
VIFileVersion "${VERSAO}.0"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductName" "${PROGRAMA}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileDescription" "Instalador do ${PROGRAMA}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductVersion" "${VERSAO}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "CompanyName" "${EDITOR}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "LegalCopyright" "Copyright (c) 2026 ${EDITOR}"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Waits for the running program to end, asking the user to close it, before
; anything is replaced or deleted: a file in use can be neither, and the
; uninstaller would otherwise take away the entry in Apps and features and
; leave the program behind. Cancel (and an unattended run, at once) ends the
; install or uninstall with error level 2, nothing changed.
!macro FUNCAO_ESPERA_O_PROGRAMA_FECHAR UN
Function ${UN}EsperaOProgramaFechar
  de_novo:
  ; SYNCHRONIZE access, enough to learn that the mutex exists.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX_EM_EXECUCAO}") p .r0'
  StrCmp $0 0 fechado
  System::Call 'kernel32::CloseHandle(p r0)'
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(TextoFecheOPrograma)" /SD IDCANCEL IDRETRY de_novo
  SetErrorLevel 2
  Abort
  fechado:
FunctionEnd
!macroend
!insertmacro FUNCAO_ESPERA_O_PROGRAMA_FECHAR ""
!insertmacro FUNCAO_ESPERA_O_PROGRAMA_FECHAR "un."

Section "${PROGRAMA}" SecPrograma
  SectionIn RO
  Call EsperaOProgramaFechar
  SetOutPath "$INSTDIR"
  File "${ORIGEM}\${EXE}"
  File "${ORIGEM}\licenca.txt"
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"

  ; In the Start menu's own Programs folder, every user's or this user's as
  ; the mode set it (SetShellVarContext).
  CreateShortcut "$SMPROGRAMS\${PROGRAMA}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
    SW_SHOWNORMAL "" "$(DescricaoAtalho)"

  ; Apps and features: HKLM for every user, HKCU for this one (SHCTX follows
  ; the mode). The uninstaller is told the mode, so that it takes away what
  ; this mode put in place.
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayName" "${PROGRAMA}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "Publisher" "${EDITOR}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "UninstallString" \
    '"$INSTDIR\${DESINSTALADOR}" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "QuietUninstallString" \
    '"$INSTDIR\${DESINSTALADOR}" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoRepair" 1
  ; In KiB, as Apps and features reads it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a folder the user added files to stays.
Section "Uninstall"
  Call un.EsperaOProgramaFechar
  Delete "$SMPROGRAMS\${PROGRAMA}.lnk"
  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\licenca.txt"
  Delete "$INSTDIR\${DESINSTALADOR}"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${CHAVE_DESINSTALAR}"
SectionEnd
