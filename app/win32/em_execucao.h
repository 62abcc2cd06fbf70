#pragma once

// While it runs, the program holds a mutex of this name: its installer and
// uninstaller open it to learn that the program runs, whose file can then be
// neither replaced nor deleted, and ask the user to close it first. The
// installer script reads the name from the line below.
#define VATREL_MUTEX_EM_EXECUCAO L"VATREL.EmExecucao"
