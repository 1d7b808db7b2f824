// Module files loaded as data: a table from 32-bit module ids to the resources read from each
// file. The window-system layer hands these ids out as module handles (LoadLibraryEx with
// LOAD_LIBRARY_AS_DATAFILE) and reads resources through them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/kernel/ResourceImage.h"

// Ids of data-file modules carry this bit, so they never meet the ids of built-in modules.
constexpr std::uint32_t ResourceModuleIdBit = 0x40000000u;
// Files larger than this are refused before they are read.
constexpr std::int64_t MaxResourceModuleSize = std::int64_t(256) << 20;

// Reads the file and returns a new module id. Raises EFOpenError when the file cannot be
// read and EInvalidImage when it is not a well-formed PE image or resource file.
std::uint32_t LoadResourceModule(const String& fileName);
// False for an id that is not loaded (never loaded, or freed already).
bool FreeResourceModule(std::uint32_t id);
bool IsResourceModule(std::uint32_t id);
// The resources of a loaded module, or null. Holders keep them alive past FreeResourceModule.
std::shared_ptr<const TResourceImage> ResourceModuleImage(std::uint32_t id);
