#include "mylist.h"
