#include "store/StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "tessary.store", QtInfoMsg)
