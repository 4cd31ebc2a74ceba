// lexer.cpp: the lexer and the keyword vocabulary. Not built yet: the vocabulary stays empty.
#include "script/lexer.h"

char* ssloc = nullptr;
int ssloc_alloc() {
    static char buffer[200];
    ssloc = buffer;
    return 1;
}
int vocaidxrd(FILE*) { return 0; }
