/*
 * Gives each storage test its own data folder and returns the static KemriStorageManager to its
 * defaults before and after it, so tests do not affect one another.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/KemriStorageManager.h"
#include "support/ScopedDataDir.h"
#include "data/FaultyFileSystem.h"

namespace wobu::test {

// A temporary data folder, an empty storage cache and the real file system for each test.
class KemriTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KemriStorageManager::Reset();
    KemriStorageManager::SetFileSystem(nullptr);
    KemriStorageManager::SetDiskFullAlert(nullptr);
  }
  void TearDown() override {
    KemriStorageManager::Reset();
    KemriStorageManager::SetFileSystem(nullptr);
    KemriStorageManager::SetDiskFullAlert(nullptr);
  }

  // The manager and the caller share this object, so the caller can count the manager's file
  // operations until TearDown.
  std::shared_ptr<FaultyFileSystem> InjectFaults() {
    auto fs = std::make_shared<FaultyFileSystem>();
    KemriStorageManager::SetFileSystem(fs);
    return fs;
  }

  static std::string FileOf(KemriStorageFilename file) {
    return KemriStorageManager::FileName(file) + KemriStorageManager::FileExtension;
  }

  // As a member it exists before SetUp and outlasts TearDown.
  ScopedDataDir dir;
};

}  // namespace wobu::test
