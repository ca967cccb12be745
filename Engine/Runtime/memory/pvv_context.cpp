/*
 * Defines the per-thread engine record, filled with its constant starting values.
 */
#include "Engine/Runtime/memory/pvv_context.h"

constinit thread_local pvv_thread_ctx pvv_tls = pvv::initial_thread_ctx();
