// The packer's "assets" step: fonts, pictures, screen templates and scene values.
#pragma once

namespace pack {

class Job;

void packAssets(Job& job);

}  // namespace pack
