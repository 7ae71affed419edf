// The one place stb_image_write and tinygltf are compiled (their implementations). Images are decoded
// by ImageDecoder (PNG and JPEG only), never by stb_image, so tinygltf is built without it.
// Other files include <stb/stb_image_write.h> / <tiny_gltf.h> for declarations only.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>
