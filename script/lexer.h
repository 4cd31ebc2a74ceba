// lexer.h: the lexer and the keyword vocabulary.
#pragma once

#include <cstdio>

extern char* ssloc;   // the interpreter's 200-byte string buffer
int ssloc_alloc();
int vocaidxrd(FILE* f);
