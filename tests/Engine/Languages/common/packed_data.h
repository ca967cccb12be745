// The store a program reads at binding is the one its data texts make:
// the build's packed image is byte for byte what reading the embedded
// texts (narrowed where the program narrows them) gives now.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace packed_data {

inline void expect_image_of_texts(const rvm::EmbeddedFile* texts, const rvm::EmbeddedFile* image, const char* name,
                                  const rvm::ProgramStreams& streams, rvm::TextNarrowing narrow = nullptr) {
  const rvm::ProgramData d = rvm::read_data_files(texts, streams, narrow);
  ASSERT_TRUE(d.ok) << d.error;
  ASSERT_NE(image[0].name, nullptr);
  EXPECT_STREQ(image[0].name, name);
  EXPECT_TRUE(rvm::data_image_intact(image[0].text, image[0].size));
  EXPECT_TRUE(rvm::data_image(d.store, streams.manifest, streams.count) == std::string_view(image[0].text, image[0].size))
      << name << ": the packed store is not what the data texts give: build again";
}

}  // namespace packed_data
