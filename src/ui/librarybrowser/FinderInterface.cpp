#include "ui/librarybrowser/FinderInterface.h"
