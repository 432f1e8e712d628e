#pragma once

#include <QtCore/QString>

// The signed-in user of the maker's web site, as start-up knows it. Start-up hands it to the
// top-level frame (none while nobody is signed in) and the title bar reads the id from it each
// time it needs it.
struct CurrentUserInfo
{
    // Empty when there is no current user.
    QString id;
};
