// field.h: the card's and the background's fields.
#pragma once

int FieldAlloc();
