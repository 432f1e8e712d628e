#pragma once

#include "engine/avatar/Body.h"
#include "engine/undo/UnReFunctionAvatar.h"

namespace Velira {

class AvatarRoot;

// A change of an avatar's sizes: its height or width, a body-type preset, one of its measurements
// or an avatar size file read into it. The record keeps the avatar's body of the state that is not
// live; undo and redo exchange it with the avatar's and refit the avatar to it (its measures and
// avatar tapes follow), and the avatar editor shows the sizes again. The avatar root is not owned:
// the stack drops the record when the avatar changes.
class UnReChangeAvatarSize : public UnReFunctionAvatar
{
public:
    // before is the avatar's body as it was before the change, which is made already.
    UnReChangeAvatarSize(AvatarRoot* avatarRoot, Body before) : m_AvatarRoot(avatarRoot), m_Body(std::move(before)) {}

    void Undo(Editor2D* editor) override { Exchange(editor); }
    void Redo(Editor2D* editor) override { Exchange(editor); }

    AvatarRoot* m_AvatarRoot;
    Body m_Body;

private:
    void Exchange(Editor2D* editor);
};

} // namespace Velira
