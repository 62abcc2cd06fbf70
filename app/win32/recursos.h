#pragma once

// Identifiers of the program file's own resources, shared by vatrel.rc and
// the code that loads them.

#define VATREL_ICONE_PRINCIPAL 1
