/*
 * Describes a folder entry's members by name, once for all entries.
 */
#include "records/FileNode.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& FileNode::Describe() {
  // AppOnly applies to the member named just before it, here Parent, so its place in the chain
  // matters.
  static const auto d = Platform::RecordBuilder<FileNode>("FileNode")
                            .OptionalText("Name", &FileNode::Name)
                            .OptionalText("FullPath", &FileNode::FullPath)
                            .SharedRecord("Parent", &FileNode::Parent)
                            .AppOnly()
                            .Bool("IsDirectory", &FileNode::IsDirectory)
                            .Build();
  return d;
}

}  // namespace QuarnLib
