#pragma once

class QHostAddress;

namespace Velira {

// Whether a remote-command or motion-capture peer may drive the program. Those packets open,
// import and overwrite files, so only programs on this machine may send them.
bool IsAcceptedRemotePeer(const QHostAddress& address);

} // namespace Velira
