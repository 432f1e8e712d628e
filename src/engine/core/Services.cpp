/*
 * Defines the single slot table behind Services; constinit rejects run-time initialisation.
 */
#include "engine/core/Services.h"

namespace Velira {

constinit Services::Table Services::table;

} // namespace Velira
