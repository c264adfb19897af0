// The packer's "languages" step: words, stories, adventure lists, levels, tutorial boards and interface texts.
#pragma once

namespace pack {

class Job;

void packLanguages(Job& job);

}  // namespace pack
