#pragma once

namespace Velira {
class AvatarRoot;
}

namespace AvatarSizes {

// Gives a loaded avatar its size data from its own body at rest: the current body measured from
// its joints and mesh (the eleven lengths, the seventeen girths and widths); a body space of two
// rows (the body 6 % shorter and 6 % taller, scaled about the ground under its hips) by two columns
// (every part 8 % slimmer and 10 % fuller about its bones); one body segment per weighted joint,
// blended by the girth of its part; and a "To Neck" length definition that carries every joint
// between the rows. The skin's weights must sum to one per vertex. False when the avatar lacks a
// joint the measuring needs.
bool BuildSizes(Velira::AvatarRoot& root);

// Gives a loaded avatar its measures, as a user would lay them with the measuring tools: its height
// from the top of the head to the ground, and its waist and hip girths round the torso at the
// levels its sizes measure them. False when a level does not cut the torso.
bool AddMeasures(Velira::AvatarRoot& root);

} // namespace AvatarSizes
