#include "rules/builders.h"
