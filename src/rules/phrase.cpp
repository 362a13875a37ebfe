#include "rules/phrase.h"
