// The comparison rules: classification, form builders and the superlative phrase.
#pragma once

#include "rules/builders.h"
#include "rules/classify.h"
#include "rules/phrase.h"
