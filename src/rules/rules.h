// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison rules: classification, form builders, the superlative phrase, the declension in
// every case and the rules at a glance.
#pragma once

#include "rules/builders.h"
#include "rules/classify.h"
#include "rules/declension.h"
#include "rules/overview.h"
#include "rules/phrase.h"
