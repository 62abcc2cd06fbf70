# Checks that the program file EXE imports only DLLs that every Windows 10
# and 11 has, none of those it loads when first needed, and that it is a
# GUI-subsystem program, from what OBJDUMP -p
# (the MinGW-w64 binutils') says of its headers.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DEXE=vatrel.exe -P verifica_dlls.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE cabecalhos RESULT_VARIABLE falhou)
if(falhou)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed: ${falhou}")
endif()

# The system's own: Win32 and its common controls and themes, COM, the
# accessibility and shell helpers, and the C runtime Windows itself carries
# (msvcrt, or the universal one through its api-ms-win-crt-* sets). The C++
# runtime (libstdc++), libgcc and winpthread must not be among them: no
# Windows has those.
set(do_sistema
  kernel32 user32 gdi32 comctl32 uxtheme shell32 shlwapi shcore advapi32 comdlg32
  ole32 oleaut32 oleacc imm32 dwmapi version winmm msimg32 usp10 ws2_32 bcrypt ntdll
  msvcrt ucrtbase)

string(REGEX MATCHALL "DLL Name: [^\r\n]+" linhas "${cabecalhos}")
set(importadas)
set(estranhas)
foreach(linha ${linhas})
  string(REGEX REPLACE "^DLL Name: " "" dll "${linha}")
  string(TOLOWER "${dll}" dll)
  list(APPEND importadas ${dll})
  string(REGEX REPLACE "\\.dll$" "" nome "${dll}")
  if(NOT nome IN_LIST do_sistema AND NOT nome MATCHES "^api-ms-win-")
    list(APPEND estranhas ${dll})
  endif()
endforeach()

# No import found at all would mean the output was not understood.
if(NOT "kernel32.dll" IN_LIST importadas)
  message(FATAL_ERROR "no KERNEL32.dll import found in the output of ${OBJDUMP} -p ${EXE}")
endif()
if(estranhas)
  message(FATAL_ERROR "${EXE} needs DLLs that Windows does not carry: ${estranhas}")
endif()

# The shell's and the accessibility libraries are heavy to load, and the
# program needs them only for a link or a screen reader: it loads them then,
# and its file does not import them, so that no start pays for them.
set(sob_demanda shell32 oleacc)
foreach(nome ${sob_demanda})
  if("${nome}.dll" IN_LIST importadas)
    message(FATAL_ERROR "${EXE} imports ${nome}.dll, which it is to load only when first needed")
  endif()
endforeach()

# Subsystem 2 is the Windows GUI; 3 would be the console.
if(NOT cabecalhos MATCHES "\nSubsystem[ \t]+0*2[ \t]")
  string(REGEX MATCH "\nSubsystem[ \t][^\r\n]*" subsistema "${cabecalhos}")
  string(STRIP "${subsistema}" subsistema)
  message(FATAL_ERROR "${EXE} is not a Windows GUI program: ${subsistema}")
endif()
message(STATUS "imports: ${importadas}")
