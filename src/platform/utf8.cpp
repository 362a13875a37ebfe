#include "platform/utf8.h"
