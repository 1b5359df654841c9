// Placeholder translation unit until the formula sources land.
namespace Formula { int placeholder() { return 0; } }
