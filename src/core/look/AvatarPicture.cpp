#include "core/records/Avatar.h"

void Avatar::prepareAvatar(bool /*forceDownload*/) const {
    // PENDING: fetch the social picture
}
