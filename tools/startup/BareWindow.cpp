// velmoria-bare-window [WIDTH HEIGHT]: the least a game can do, a window with a GL ES 3 context
// that is cleared every frame until it is closed. The yardstick for the game's start and memory.
#include <cstdlib>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::stoi(argv[1]) : 750;
    const int height = argc > 2 ? std::stoi(argv[2]) : 1334;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    // What the game asks for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(1);

    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);) open &= event.type != SDL_QUIT;
        glClearColor(0.9f, 0.8f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        // The off-screen driver does not wait for a refresh.
        SDL_Delay(16);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
