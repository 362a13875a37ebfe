#include "list/adjectives.h"
