/* hear DECODER-ARGUMENTS: one speech recogniser for many clips. Reads the paths of WAV files
 * (16 kHz, mono, 16-bit, 44-byte header) from standard input, one a line, and prints what it heard
 * in each on one line. Each clip is heard as pocketsphinx_continuous -infile hears it in a process
 * of its own: the decoder is loaded once, and before every clip the cepstral mean and the front
 * end's noise and speech detection go back to where they start, so that no clip is heard
 * differently for the clips before it. */
#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>
#include <stdio.h>
#include <string.h>

static void print_hyp(ps_decoder_t* ps) {
    char const* hyp = ps_get_hyp(ps, NULL);
    if (hyp != NULL) printf("%s ", hyp);
}

/* Cuts the speech into utterances where it pauses and decodes each, as the continuous decoder
 * does. */
static void hear(ps_decoder_t* ps, FILE* wav) {
    int16 samples[2048];
    size_t count;
    int started = 0;
    ps_start_utt(ps);
    while ((count = fread(samples, sizeof samples[0], sizeof samples / sizeof samples[0], wav)) >
           0) {
        ps_process_raw(ps, samples, count, FALSE, FALSE);
        int in_speech = ps_get_in_speech(ps);
        if (in_speech)
            started = 1;
        else if (started) {
            ps_end_utt(ps);
            print_hyp(ps);
            ps_start_utt(ps);
            started = 0;
        }
    }
    ps_end_utt(ps);
    if (started) print_hyp(ps);
}

int main(int argc, char* argv[]) {
    cmd_ln_t* config = cmd_ln_parse_r(NULL, ps_args(), argc, argv, TRUE);
    ps_decoder_t* ps = config ? ps_init(config) : NULL;
    if (ps == NULL) return 1;
    cmn_t* cmn = ps_get_feat(ps)->cmn_struct;
    mfcc_t mean[cmn->veclen], sum[cmn->veclen];
    int32 nframe = cmn->nframe;
    memcpy(mean, cmn->cmn_mean, sizeof mean);
    memcpy(sum, cmn->sum, sizeof sum);
    char path[4096];
    while (fgets(path, sizeof path, stdin)) {
        path[strcspn(path, "\n")] = '\0';
        FILE* wav = fopen(path, "rb");
        if (wav == NULL || fseek(wav, 44, SEEK_SET) != 0) {
            perror(path);
            return 1;
        }
        memcpy(cmn->cmn_mean, mean, sizeof mean);
        memcpy(cmn->sum, sum, sizeof sum);
        cmn->nframe = nframe;
        ps_start_stream(ps);
        hear(ps, wav);
        fclose(wav);
        printf("\n");
        fflush(stdout);
    }
    ps_free(ps);
    cmd_ln_free_r(config);
    return 0;
}
