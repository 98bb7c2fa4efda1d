#include "core/BigInteger.h"
