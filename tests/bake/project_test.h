#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/core/files.h"
#include "platform/common/temporary_folder.h"

// A test with an empty project to write content into.
class ProjectTest : public testing::Test {
 protected:
  void WriteContent(const std::string& file, std::string_view text) { WriteWholeFile(content / file, text); }

  // `body` starts on line 2 of the file.
  void WriteArt(const std::string& file, const std::string& body) {
    WriteContent("art/" + file,
                 "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude'>\n" +
                     body + "</svg>");
  }

  TemporaryFolder folder;
  const Path project = folder.Path();
  const Path content = project / "content";
  const Path assets = project / "assets";
};
